// The task-picture renderer: its quantiser, its GIF writer, its fit and font checks, and the hold
// of a solution file's answer against the answer key.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "command_line.h"
#include "editions/edition_2007.h"
#include "editions/edition_2008.h"
#include "gif_file.h"
#include "quantise.h"
#include "render_error.h"
#include "render_task.h"
#include "solution_check.h"
#include "task_page.h"

namespace {

using namespace render_tasks;

// Fonts and text layout need an application object.
class GuiApplication : public testing::Environment {
public:
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // static rather than locals that end with SetUp.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "render_tasks_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Destroys the application while main is still running, not during the teardown of static
    // objects.
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QGuiApplication> application_;
};
// Registers the environment during static initialisation, before RUN_ALL_TESTS starts. GoogleTest
// takes ownership of the object, so it must not be deleted here; the pointer exists only to make
// the call happen.
[[maybe_unused]] testing::Environment* const kApplication =
    testing::AddGlobalTestEnvironment(new GuiApplication);

QImage page(int width, int height, QRgb ground) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

std::set<int> usedIndexes(const IndexedImage& image) {
    return {image.pixels.begin(), image.pixels.end()};
}

// Sixteen entries from 0 to 255 lie 17 apart, so entry 8 is 8 * 17 = 136. Pixels are stored row by
// row: index 64 + 63 is the last pixel of row 1, whose grey 63 * 4 = 252 is 3 away from 255 but 14
// away from 238.
TEST(Quantise, GreysGetAnEvenRampOfExactlyTheTablesEntries) {
    QImage image = page(64, 4, qRgb(255, 255, 255));
    for (int x = 0; x < 64; ++x) image.setPixel(x, 1, qRgb(x * 4, x * 4, x * 4));
    const IndexedImage indexed = quantise(image, 16, std::nullopt);
    ASSERT_EQ(indexed.palette.size(), 16u);
    EXPECT_EQ(indexed.palette.front(), (form_runtime::Rgb{0, 0, 0}));
    EXPECT_EQ(indexed.palette[8], (form_runtime::Rgb{136, 136, 136}));
    EXPECT_EQ(indexed.palette.back(), (form_runtime::Rgb{255, 255, 255}));
    EXPECT_EQ(indexed.pixels[0], 15);       // white paper
    EXPECT_EQ(indexed.pixels[64 + 63], 15);  // 252 is nearest to white
    EXPECT_EQ(indexed.pixels[64 + 0], 0);
}

// Three colours fit into 32 entries, so none may be altered, yet the table still has the full size
// asked for. In a picture 10 wide, pixel (1, 1) is index 11 and pixel (2, 2) is index 22. The
// colours are looked up through the pixels, so their order in the palette is left open.
TEST(Quantise, FewColoursAreKeptExactly) {
    QImage image = page(10, 10, qRgb(255, 255, 255));
    image.setPixel(1, 1, qRgb(200, 30, 40));
    image.setPixel(2, 2, qRgb(0, 0, 0));
    const IndexedImage indexed = quantise(image, 32, std::nullopt);
    ASSERT_EQ(indexed.palette.size(), 32u);
    EXPECT_EQ(indexed.palette[indexed.pixels[11]], (form_runtime::Rgb{200, 30, 40}));
    EXPECT_EQ(indexed.palette[indexed.pixels[22]], (form_runtime::Rgb{0, 0, 0}));
    EXPECT_EQ(indexed.palette[indexed.pixels[0]], (form_runtime::Rgb{255, 255, 255}));
}

// The upper half holds 256 * 32 = 8192 different colours, far more than 64 entries can keep. The
// lower half is plain white, which makes white the dominant colour that must come through
// unchanged.
TEST(Quantise, ManyColoursAreCutToTheTableAndKeepTheDominantOnes) {
    QImage image = page(256, 64, qRgb(255, 255, 255));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 256; ++x) image.setPixel(x, y, qRgb(x, (x * 7 + y * 5) % 256, y * 8));
    const IndexedImage first = quantise(image, 64, std::nullopt);
    ASSERT_EQ(first.palette.size(), 64u);
    EXPECT_EQ(first.palette[first.pixels.back()], (form_runtime::Rgb{255, 255, 255}));
    EXPECT_LE(usedIndexes(first).size(), 64u);
    // A second run on the same picture must give the same table and pixels, because rendered files
    // are compared byte for byte.
    const IndexedImage again = quantise(image, 64, std::nullopt);
    EXPECT_EQ(first.palette, again.palette);
    EXPECT_EQ(first.pixels, again.pixels);
}

// Both pictures have more colours than the 128 entries, so the quantiser has a use for each entry
// and has to leave the reserved one out on purpose. Reserving the first, a middle and the last
// index covers both ends of the table, where an unreserved grey ramp has its black and white.
TEST(Quantise, NoPixelTakesTheReservedIndex) {
    QImage grey = page(300, 2, qRgb(255, 255, 255));
    for (int x = 0; x < 256; ++x) grey.setPixel(x, 0, qRgb(x, x, x));
    QImage colour = grey;
    for (int x = 0; x < 256; ++x) colour.setPixel(x, 1, qRgb(x, 255 - x, (x * 3) % 256));
    for (const QImage& image : {grey, colour}) {
        for (const int reserved : {127, 0, 63}) {
            const IndexedImage indexed = quantise(image, 128, reserved);
            ASSERT_EQ(indexed.palette.size(), 128u);
            EXPECT_EQ(usedIndexes(indexed).count(reserved), 0u) << "reserved " << reserved;
        }
    }
}

struct DecodedGif {
    std::vector<std::uint8_t> bytes;
    std::size_t offset = 0;
};

// Serves as giflib's read callback over bytes in memory. The count is cut to what remains, so a
// truncated file gives a short read instead of reading past the vector; offset stays at or below
// the size, which keeps the subtraction from wrapping.
int readDecoded(GifFileType* gif, GifByteType* into, int wanted) {
    auto* source = static_cast<DecodedGif*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(wanted), source->bytes.size() - source->offset);
    std::memcpy(into, source->bytes.data() + source->offset, count);
    source->offset += count;
    return static_cast<int>(count);
}

// Encodes the same 3 by 2 picture without and with a transparent index and decodes it with giflib,
// an independent reader. The pixels use indexes 0 to 2 and the transparent one is 3, so the raster
// must be the same both times and only the control extension may differ.
TEST(GifFile, WritesOneImageWithItsPaletteAndOnlyTheExtensionAskedFor) {
    IndexedImage image{3, 2, std::vector<form_runtime::Rgb>(4), {0, 1, 2, 2, 1, 0}};
    image.palette[1] = {10, 20, 30};
    for (const std::optional<int> transparent : {std::optional<int>{}, std::optional<int>{3}}) {
        DecodedGif source{encodeGif(image, transparent)};
        EXPECT_EQ(std::string(source.bytes.begin(), source.bytes.begin() + 6), "GIF89a");
        int error = 0;
        GifFileType* gif = DGifOpen(&source, readDecoded, &error);
        ASSERT_NE(gif, nullptr);
        ASSERT_EQ(DGifSlurp(gif), GIF_OK);
        EXPECT_EQ(gif->SColorMap->ColorCount, 4);
        EXPECT_EQ(gif->SColorMap->Colors[1].Green, 20);
        ASSERT_EQ(gif->ImageCount, 1);
        EXPECT_EQ(std::vector<std::uint8_t>(gif->SavedImages[0].RasterBits, gif->SavedImages[0].RasterBits + 6),
                  image.pixels);
        GraphicsControlBlock control{};
        const bool hasControl = DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK &&
                                gif->SavedImages[0].ExtensionBlockCount > 0;
        EXPECT_EQ(hasControl, transparent.has_value());
        if (transparent) {
            EXPECT_EQ(control.TransparentColor, 3);
        }
        DGifCloseFile(gif, nullptr);
    }
}

// A GIF stores the size of its colour table as an exponent of two, so 24 entries, between 16 and
// 32, cannot be expressed.
TEST(GifFile, RefusesAColourTableThatIsNoPowerOfTwo) {
    const IndexedImage image{1, 1, std::vector<form_runtime::Rgb>(24), {0}};
    EXPECT_THROW(encodeGif(image, std::nullopt), RenderError);
}

// Returns the renderer's message, or "" when the page renders, so that tests can look for part of
// the reason. Other exception types pass through and fail the test.
std::string renderFault(const QString& html, QSize size) {
    try {
        renderTaskPage(html, QDir(), "a01", size);
    } catch (const RenderError& error) {
        return error.what();
    }
    return "";
}

TEST(TaskPage, FillsExactlyThePictureOnWhite) {
    const QImage image = renderTaskPage("<p>Сколько бит?</p>", QDir(), "a01", QSize(200, 40));
    EXPECT_EQ(image.size(), QSize(200, 40));
    EXPECT_EQ(image.pixel(199, 39), qRgb(255, 255, 255));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    // Counts pixels darker than mid-grey; a blank page would pass the size and corner checks above
    // but give 0 here.
    EXPECT_GT(dark, 50) << "the text is drawn";
}

// The single words cannot be wrapped, so a narrow page has to be refused for its width, while
// three short paragraphs exceed the height. The last call renders the first word at 200 pixels,
// which shows that the width was the cause.
TEST(TaskPage, RefusesContentThatDoesNotFit) {
    EXPECT_NE(renderFault("<p>1</p><p>2</p><p>3</p>", QSize(200, 40)).find("px tall"), std::string::npos);
    EXPECT_NE(renderFault("<p>Восьмиклассники</p>", QSize(60, 100)).find("px wide"), std::string::npos);
    EXPECT_NE(renderFault("<p class=\"code\">a := 1234567890123456789</p>", QSize(100, 100)).find("px wide"),
              std::string::npos);
    EXPECT_EQ(renderFault("<p>Восьмиклассники</p>", QSize(200, 100)), "");
}

TEST(TaskPage, RefusesCharactersTheirOwnFontLacks) {
    struct Case {
        const char* html;
        const char* fault;  // a part of the message; empty when the page renders
    };
    const Case cases[] = {
        {"<p>¬A ∧ B ∨ C → D, X ≥ 10</p>", ""},
        {"<p><b>¬(X ≥ 10) ∧ Ж</b> <code>НАЧАЛО 0 ∧ ∨</code></p>", ""},
        {"<p>中</p>", "U+4E2D is not in"},
        // The text face has the sign, the program face does not: no font may lend it.
        {"<p>∮ <code>∮</code></p>", "U+222E is not in Hack"},
        {"<p><span style=\"font-family: 'Liberation Sans'\">A</span></p>", "not in a page font"},
    };
    for (const Case& c : cases) {
        const std::string fault = renderFault(c.html, QSize(400, 100));
        // An empty fault needs its own branch, since find("") succeeds on every string and would
        // let any message pass.
        if (std::string(c.fault).empty())
            EXPECT_EQ(fault, "") << c.html;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.html << ": " << fault;
    }
}

// Each page has one defect: no size given, a file name without the task's "a01-" prefix, and a
// well-named figure that does not exist. The latter two state a size, so they get past the first
// check.
TEST(TaskPage, RefusesFiguresItCannotPlace) {
    EXPECT_NE(renderFault("<img src=\"a01-chart.svg\">", QSize(200, 100)).find("width and height"),
              std::string::npos);
    EXPECT_NE(renderFault("<img src=\"chart.png\" width=\"10\" height=\"10\">", QSize(200, 100)).find("a01-"),
              std::string::npos);
    EXPECT_NE(renderFault("<img src=\"a01-none.svg\" width=\"10\" height=\"10\">", QSize(200, 100)).find("cannot read"),
              std::string::npos);
}

// An answer counts only if there is exactly one line of the form with a colon and a number from 1
// to 4. Thus 5, two answer lines, a missing colon and an empty text all give no answer.
TEST(SolutionCheck, FindsTheOneAnswerLine) {
    const std::array<std::pair<const char*, std::optional<int>>, 6> cases{{
        {"Решение.\n\nОтвет: 3\n", 3},
        {"Ответ: 4", 4},
        {"Ответ: 5\n", std::nullopt},
        {"Ответ: 1\nОтвет: 2\n", std::nullopt},
        {"Ответ 2\n", std::nullopt},
        {"", std::nullopt},
    }};
    for (const auto& [text, answer] : cases) EXPECT_EQ(answerOfSolution(QString::fromUtf8(text)), answer) << text;
}

// Each test gets a fresh temporary folder, which is deleted with the fixture.
class TaskFolder : public testing::Test {
protected:
    // The file is closed when this returns, so the renderer reads the whole text. A failed
    // ASSERT_TRUE leaves only this helper, not the calling test.
    void write(const QString& name, const QByteArray& text) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QDir folder() const { return QDir(folder_.path()); }

private:
    QTemporaryDir folder_;
};

// The header takes 6 bytes and the screen descriptor 7, so byte 10 holds the table flags and the
// colours start at 13. The low three bits n mean 2^(n+1) entries: 6 gives 128, which take 128 * 3
// = 384 bytes, so the extension starts at 397.
TEST_F(TaskFolder, SameSourceGivesTheSameBytesAtTheTablesForm) {
    write("a01.html", "<p>Сообщение из 40 символов</p><table class=\"answers\"><tr><td>1) 1</td></tr></table>");
    const auto first = renderTaskPicture(1, editions::tables2007(), folder());
    EXPECT_EQ(first, renderTaskPicture(1, editions::tables2007(), folder()));
    EXPECT_EQ(first[10] & 0x07, 6) << "global table of 128 entries";
    EXPECT_EQ(first[13 + 128 * 3], 0x21) << "an extension follows the colour table";
    EXPECT_EQ(first[13 + 128 * 3 + 1], 0xF9) << "the graphic control extension";
}

// The second write replaces the first solution, so the page and key stay the same and only the
// answer decides. A solution is optional: the test above renders its task without one.
TEST_F(TaskFolder, RefusesASolutionThatDisagreesWithTheKey) {
    write("a02.html", "<p>Задача</p>");
    write("a02.solution.md", "Ответ: 1\n");  // the key of 2008 says 3
    EXPECT_THROW(renderTaskPicture(2, editions::tables2008(), folder()), RenderError);
    write("a02.solution.md", "Ответ: 3\n");
    EXPECT_NO_THROW(renderTaskPicture(2, editions::tables2008(), folder()));
}

TEST(CommandLine, ReadsTheOptionsAndRefusesBadOnes) {
    const std::array good{"--edition", "2008", "--tasks", "t", "--out", "o", "--task", "4"};
    const Options options = parseCommandLine(good);
    EXPECT_EQ(options.year, 2008);
    EXPECT_EQ(options.tasksFolder, "t");
    EXPECT_EQ(options.task, 4);
    // Each list breaks one rule: a missing --out, a year that is no number, a task one past the
    // last, a repeated option, an option without its value, and an unknown option.
    const std::array<std::vector<const char*>, 6> bad{{
        {"--edition", "2008", "--tasks", "t"},
        {"--edition", "x", "--tasks", "t", "--out", "o"},
        {"--edition", "2008", "--tasks", "t", "--out", "o", "--task", "21"},
        {"--edition", "2008", "--tasks", "t", "--out", "o", "--out", "p"},
        {"--edition", "2008", "--tasks", "t", "--out"},
        {"--colour", "2008"},
    }};
    for (const auto& arguments : bad) EXPECT_THROW(parseCommandLine(arguments), RenderError) << arguments[0];
}

}  // namespace
