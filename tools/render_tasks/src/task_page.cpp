#include "task_page.h"

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include "figures.h"
#include "page_style.h"
#include "render_error.h"

namespace render_tasks {
namespace {

// 96 pixels per inch, in the dots per metre a QImage records.
constexpr int kDotsPerMetre = 3780;

QFont pageFont() {
    QFont font(pageFontFamilies().front());
    font.setPixelSize(kTextPixelSize);
    // Grey edges only: coloured subpixel fringes would cost colour-table entries and look wrong
    // on the panels of the other platform.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

bool isLayoutCharacter(char32_t character) {
    return character == U'\n' || character == QChar::ObjectReplacementCharacter ||
           character == QChar::LineSeparator || character == QChar::ParagraphSeparator ||
           character == QChar::Nbsp || character == U'\t';
}

// Every character must be in the very font it is set in: one the font lacks would be drawn from
// whatever other font the machine happens to have, in another weight and size, or as an empty
// box. Each run of text is held against the font its format resolves to, which must be a page
// font.
void requireGlyphs(const QTextDocument& document) {
    const QStringList families = pageFontFamilies();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextFragment fragment = run.fragment();
            const QFont font = fragment.charFormat().font().resolve(document.defaultFont());
            if (!families.contains(font.family()))
                throw RenderError(("text \"" + fragment.text().left(20) + "\" is set in \"" +
                                   font.family() + "\", not in a page font")
                                      .toStdString());
            const QRawFont raw = QRawFont::fromFont(font);
            for (const char32_t character : fragment.text().toUcs4()) {
                if (isLayoutCharacter(character) || raw.supportsCharacter(static_cast<uint>(character)))
                    continue;
                throw RenderError("character U+" +
                                  QString::number(static_cast<uint>(character), 16).toUpper().toStdString() +
                                  " is not in " + font.family().toStdString() + ", the font it is set in");
            }
        }
    }
}

}  // namespace

QImage renderTaskPage(const QString& html, const QDir& figureFolder, const QString& task, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(Qt::white);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&image);
    document.setDefaultFont(pageFont());
    document.setDefaultStyleSheet(pageStyleSheet());
    document.setDocumentMargin(kPageMargin);
    // Lines break only between words, so that a word too long for its line shows as content
    // wider than the picture instead of being split.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    loadFigures(document, figureFolder, task);
    requireGlyphs(document);
    document.setTextWidth(size.width());

    const QSizeF laidOut = document.size();
    const int contentWidth = static_cast<int>(std::ceil(laidOut.width()));
    const int contentHeight = static_cast<int>(std::ceil(laidOut.height()));
    if (contentWidth > size.width())
        throw RenderError("content is " + std::to_string(contentWidth) + " px wide, the picture " +
                          std::to_string(size.width()) + " px");
    if (contentHeight > size.height())
        throw RenderError("content is " + std::to_string(contentHeight) + " px tall, the picture " +
                          std::to_string(size.height()) + " px");

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    document.drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace render_tasks
