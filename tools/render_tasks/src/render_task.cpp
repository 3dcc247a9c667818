/*
 * Takes a task from its source files to a finished GIF on disk. renderTaskPicture checks the
 * picture table and the solution before it lays out the page, then passes the page through
 * quantise and encodeGif. renderTask writes the file only once the complete bytes are in hand, so
 * a task that fails in rendering leaves its output file alone. Faults found on the way travel up
 * as RenderError.
 */
#include "render_task.h"

#include <QFile>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStringDecoder>

#include "gif_file.h"
#include "page_style.h"
#include "quantise.h"
#include "render_error.h"
#include "solution_check.h"
#include "task_page.h"

namespace render_tasks {
namespace {

QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw RenderError(("cannot read " + path).toStdString());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work on conversion to QString, so hasError() means something only after
    // this line.
    QString text = decoder(file.readAll());
    if (decoder.hasError()) throw RenderError((path + " is not UTF-8").toStdString());
    return text;
}

void checkFormat(const test_window::PictureFormat& format, test_window::PictureSize size) {
    // A power of two shares no bit with its predecessor: 16 & 15 is 0, while 12 & 11 is 8. The
    // range test keeps 0 out, which would pass the bit test.
    const bool powerOfTwo = format.colours >= 2 && format.colours <= 256 &&
                            (format.colours & (format.colours - 1)) == 0;
    if (size.width < 1 || size.height < 1 || !powerOfTwo)
        throw RenderError("the picture table gives no valid GIF size and colour count");
    if (format.transparentIndex &&
        (*format.transparentIndex < 0 || *format.transparentIndex >= format.colours))
        throw RenderError("the picture table's transparent index lies outside its colour table");
}

void checkSolution(const QDir& tasks, const QString& stem, int keyAnswer) {
    const QString path = tasks.filePath(stem + ".solution.md");
    // A solution is optional: without the file the task renders unchecked, but one that is present
    // must be readable and agree with the key.
    if (!QFile::exists(path)) return;
    const std::optional<int> answer = answerOfSolution(readUtf8(path));
    if (!answer) throw RenderError((path + " has no single line \"Ответ: N\"").toStdString());
    if (*answer != keyAnswer)
        throw RenderError((path + " answers " + QString::number(*answer) + ", the answer key " +
                           QString::number(keyAnswer))
                              .toStdString());
}

// Pads to two digits, so 7 gives "a07" and 12 gives "a12"; sources, solutions and pictures share
// this stem.
QString stemOf(int number) { return QStringLiteral("a%1").arg(number, 2, 10, QLatin1Char('0')); }

}  // namespace

void requireFonts() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : pageFontFamilies())
        if (!installed.contains(family))
            throw RenderError(("font \"" + family + "\" is not installed (scripts/install-deps.sh installs it)").toStdString());
}

std::vector<std::uint8_t> renderTaskPicture(int number, const test_window::EditionTables& tables,
                                            const QDir& tasks) {
    // Tasks count from 1 and the tables from 0. The number is not checked here, so callers must
    // keep it within 1 to 20.
    const auto entry = static_cast<std::size_t>(number - 1);
    const test_window::PictureFormat& format = tables.pictureTable[entry];
    const test_window::PictureSize size = tables.pictureSize(number);
    checkFormat(format, size);
    const QString stem = stemOf(number);
    checkSolution(tasks, stem, tables.answerKey[entry]);

    const QString fragment = readUtf8(tasks.filePath(stem + ".html"));
    const QImage page = renderTaskPage(taskPageHtml(number, fragment), tasks, stem,
                                       QSize(size.width, size.height));
    // Both calls need the same index: quantise keeps page pixels off that entry, and encodeGif
    // marks it transparent. Differing values would make parts of the page see-through.
    return encodeGif(quantise(page, format.colours, format.transparentIndex), format.transparentIndex);
}

QString renderTask(int number, const test_window::EditionTables& tables, const QDir& tasks,
                   const QDir& out) {
    const std::vector<std::uint8_t> gif = renderTaskPicture(number, tables, tasks);
    const QString path = out.filePath(stemOf(number) + ".gif");
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // leaves an earlier picture intact.
    QSaveFile file(path);
    const auto size = static_cast<qint64>(gif.size());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(gif.data()), size) != size || !file.commit())
        throw RenderError(("cannot write " + path).toStdString());
    return path;
}

}  // namespace render_tasks
