#include "task_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QRawFont>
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
    font.setPixelSize(15);
    // Grey edges only: coloured subpixel fringes would cost colour-table entries and look wrong
    // on the panels of the other platform.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A character no page font has would be drawn from whatever font the machine happens to have, or
// as an empty box.
void requireGlyphs(const QTextDocument& document) {
    std::vector<QRawFont> fonts;
    for (const QString& family : pageFontFamilies()) fonts.push_back(QRawFont::fromFont(QFont(family)));
    const QString text = document.toPlainText();
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n' || character == QChar::ObjectReplacementCharacter ||
            character == QChar::LineSeparator || character == QChar::ParagraphSeparator ||
            character == QChar::Nbsp || character == U'\t')
            continue;
        const bool drawn = std::any_of(fonts.begin(), fonts.end(), [&](const QRawFont& font) {
            return font.supportsCharacter(static_cast<uint>(character));
        });
        if (!drawn)
            throw RenderError("character U+" +
                              QString::number(static_cast<uint>(character), 16).toUpper().toStdString() +
                              " is in none of the page fonts");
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
