#include "page_style.h"

namespace render_tasks {

QStringList pageFontFamilies() {
    // DejaVu Sans lends the few signs Liberation lacks, such as the logical ∧ and ∨.
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono"),
            QStringLiteral("DejaVu Sans")};
}

QString pageStyleSheet() {
    // Qt's rich text reads a subset of CSS 2.1; sizes are in pixels so that the layout does not
    // depend on the resolution of whatever screen the renderer runs on.
    return QStringLiteral(R"css(
body { font-family: "Liberation Sans", "DejaVu Sans"; font-size: 15px; color: #000000; }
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
code, .code { font-family: "Liberation Mono", "DejaVu Sans"; font-size: 14px; }
.code { white-space: pre; }
.figure { text-align: center; }
.note { font-size: 13px; }
)css");
}

QString taskPageHtml(int number, const QString& fragment) {
    return "<html><body><table class=\"page\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
           "<tr><td class=\"heading\" width=\"" + QString::number(kHeadingWidth) + "\">A" +
           QString::number(number) + "</td><td class=\"task\">" + fragment +
           "</td></tr></table></body></html>";
}

}  // namespace render_tasks
