#include "page_style.h"

namespace render_tasks {

QStringList pageFontFamilies() {
    // DejaVu Sans has the Cyrillic letters and the signs of the tasks (¬ ∧ ∨ → ≥ ≠ ...) in one
    // design, so that no sign is lent by another font in another weight and size. Hack is a
    // monospace drawn on DejaVu Sans Mono, whose zero is marked so that it is not read as «О».
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Hack")};
}

QString pageStyleSheet() {
    // Qt's rich text reads a subset of CSS 2.1; sizes are in pixels so that the layout does not
    // depend on the resolution of whatever screen the renderer runs on.
    const QStringList families = pageFontFamilies();
    return QStringLiteral(R"css(
body { font-family: "%2"; font-size: %1px; color: #000000; }
p { margin-top: 0px; margin-bottom: 5px; }
table.columns { border-collapse: collapse; }
table.columns td { padding: 0px; vertical-align: top; }
td.heading { font-weight: bold; font-size: 16px; padding-right: 10px; white-space: nowrap; }
table.answers { border-collapse: collapse; }
table.answers td { padding: 0px 30px 0px 0px; }
p.answer { margin-bottom: 2px; }
table.grid { border-collapse: collapse; margin-top: 3px; margin-bottom: 6px; }
table.grid td, table.grid th { border: 1px solid #000000; padding: 2px 6px; }
th { font-weight: bold; }
code, .code { font-family: "%3"; font-size: 14px; }
.code { white-space: pre; }
.figure { text-align: center; }
.note { font-size: 13px; }
)css")
        .arg(QString::number(kTextPixelSize), families[0], families[1]);
}

QString taskPageHtml(int number, const QString& fragment) {
    return "<html><body><table class=\"page\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
           "<tr><td class=\"heading\" width=\"" + QString::number(kHeadingWidth) + "\">A" +
           QString::number(number) + "</td><td class=\"task\">" + fragment +
           "</td></tr></table></body></html>";
}

}  // namespace render_tasks
