/*
 * Draws the SVG figures a task's document refers to and stores each in the document as an image
 * under the name used there, so that later layout and painting find it. A figure's name, size and
 * file are checked before it is drawn, and the first fault ends the loading with a RenderError.
 */
#include "figures.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include "render_error.h"

namespace render_tasks {
namespace {

// Always throws, so the code after each check can rely on what was checked.
void fail(const QString& figure, const QString& fault) {
    throw RenderError(("figure \"" + figure + "\": " + fault).toStdString());
}

QImage drawFigure(const QTextImageFormat& format, const QDir& folder, const QString& task) {
    const QString name = format.name();
    // For task "1" this takes 1-graph.svg but not 12-graph.svg. The name allows no slash, so the
    // file is looked for in the folder itself.
    const QRegularExpression figureName("^" + task + "-[A-Za-z0-9_-]+\\.svg$");
    if (!figureName.match(name).hasMatch())
        fail(name, "a figure is an SVG file of the tasks folder named " + task + "-<name>.svg");
    if (!format.hasProperty(QTextFormat::ImageWidth) || !format.hasProperty(QTextFormat::ImageHeight))
        fail(name, QStringLiteral("needs both width and height"));
    const double width = format.width();
    const double height = format.height();
    // A width of 12.5 is refused here, where the cast below would cut it to 12.
    if (width < 1 || height < 1 || width != std::floor(width) || height != std::floor(height))
        fail(name, QStringLiteral("width and height must be whole numbers of pixels"));

    QSvgRenderer svg(folder.filePath(name));
    if (!svg.isValid()) fail(name, "cannot read " + folder.filePath(name));
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the figure draws nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, width, height));
    return image;
}

}  // namespace

void loadFigures(QTextDocument& document, const QDir& folder, const QString& task) {
    // Walking the blocks visits those inside table cells too.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QTextImageFormat image = format.toImageFormat();
            document.addResource(QTextDocument::ImageResource, QUrl(image.name()),
                                 drawFigure(image, folder, task));
        }
    }
}

}  // namespace render_tasks
