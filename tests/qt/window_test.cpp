// Form1 as the Qt backend builds it for each program: frame, place, colours, fonts, focus,
// what lies in front, and how a run-time error in a handler is met.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "form_runtime/qt/picture_box.h"
#include "scenarios/editions_under_test.h"
#include "scenarios/form_checks.h"
#include "scenarios/option_steps.h"
#include "qt_driver.h"

namespace qt_tests {
namespace {

using scenarios::editionsUnderTest;
using scenarios::NamedEdition;

using form_runtime::ControlKind;

// The expected colours are written out here and not read from the description, so a wrong colour
// in the description fails the tests as surely as a wrong one in the backend.
const QColor kLightGreen(192, 255, 192);
const QColor kGreen(0, 192, 0);
const QColor kRed(255, 0, 0);
const QColor kDarkGreen(0, 64, 0);

// GoogleTest constructs the fixture anew for each test and each program, so a test may click, type
// or show pictures without putting the window back afterwards.
class QtWindowTest : public testing::TestWithParam<NamedEdition> {
protected:
    QtWindowTest() : window_(*GetParam().edition) {}
    QWidget* widget(std::string_view name) const { return window_.widget(name); }
    const form_runtime::WindowDescription& description() const { return window_.form1().description(); }
    QtWindow window_;
};

// Descriptions measure in units of which 15 make one pixel at 96 dpi, so a width of 3000 is 200
// pixels. Each of the four numbers is divided and truncated by itself: left 10 with width 20 gives
// left 0 and width 1, so the right edge is at 1, although (10 + 20) / 15 would be 2.
QRect pixels(const form_runtime::Placement& p) { return QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15); }

TEST_P(QtWindowTest, IsAFixedDialogAtTheEditionsPlace) {
    QWidget* window = window_.form().window();
    EXPECT_EQ(window->windowTitle().toStdString(), GetParam().program);
    // geometry() leaves out the title bar and border, which is why it is compared with the client
    // area and not with an outer frame.
    EXPECT_EQ(window->geometry(), pixels(description().clientArea));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window->isMinimized() || window->isMaximized());
    EXPECT_EQ(window->palette().color(QPalette::Window), kLightGreen);
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(48, 48)));
}

TEST_P(QtWindowTest, EveryControlTakesItsPlacement) {
    for (const auto& control : description().controls) {
        EXPECT_EQ(widget(control.name)->geometry(), pixels(control.placement)) << control.name;
        // Qt gives a child's geometry relative to its parent. A control in the frame therefore
        // matches its placement only if the frame is its parent, and the placement counts from the
        // frame's corner.
        const bool inFrame = !control.container.empty();
        EXPECT_EQ(widget(control.name)->parentWidget(), inFrame ? widget("Frame1") : window_.form().window());
    }
}

TEST_P(QtWindowTest, OpensWithFocusOnCheckAndCyclesThroughTheFocusableControls) {
    QWidget* window = window_.form().window();
    // Until the window is active there may be no focus widget, and the key clicks below are sent
    // to whatever focusWidget() returns, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), widget("Command2"));
    // The walk starts on Command2, and the fifth Tab must come back to it, which proves that the
    // order closes into a ring. Of the option buttons only Option1 appears, being the one selected
    // as the window opens.
    const std::vector<std::string> cycle{"Command3", "Text1", "Command1", "Option1", "Command2"};
    for (const std::string& next : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(next)) << "expected " << next;
    }
    // The option buttons make one stop: the selected one.
    QTest::mouseClick(widget("Option3"), Qt::LeftButton);
    // Command1 is the stop just before the options, so one Tab from here must enter the group at
    // the selected Option3 and pass over Option1. The next Tab must leave the group at once.
    widget("Command1")->setFocus();
    QTest::keyClick(widget("Command1"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widget("Option3"));
    QTest::keyClick(widget("Option3"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widget("Command2"));
}

// The switch has no default, so compilers that check enum switches can warn when an arrow is added
// without a key. The return after it serves values outside the enumeration.
Qt::Key qtKey(scenarios::Arrow arrow) {
    switch (arrow) {
    case scenarios::Arrow::Up: return Qt::Key_Up;
    case scenarios::Arrow::Down: return Qt::Key_Down;
    case scenarios::Arrow::Left: return Qt::Key_Left;
    case scenarios::Arrow::Right: return Qt::Key_Right;
    }
    return Qt::Key_unknown;
}

TEST_P(QtWindowTest, ArrowKeysStepThroughTheOptionsInTheirOrder) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.form().window()));
    for (const scenarios::OptionStep& step : scenarios::kOptionSteps) {
        const std::string from(step.from), to(step.to);
        // Each step sets up its own start, so no row of the table depends on the one before. The
        // click selects the option, and setFocus makes sure of the focus even where a click alone
        // would not move it.
        QTest::mouseClick(widget(from), Qt::LeftButton);
        widget(from)->setFocus();
        QTest::keyClick(widget(from), qtKey(step.arrow));
        EXPECT_EQ(QApplication::focusWidget(), widget(to)) << from << " to " << to;
        // All four options are looked at, not just the target, so a step that selects the new
        // option without clearing the old one fails. After Down on Option4, only Option1 may be
        // checked.
        for (std::string_view option : scenarios::kOptions) {
            EXPECT_EQ(qobject_cast<QRadioButton*>(widget(option))->isChecked(), option == step.to)
                << option << " after " << from << " to " << to;
        }
    }
}

TEST_P(QtWindowTest, EnterAndEscapeDoNothing) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.form().window()));
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        auto* button = qobject_cast<QPushButton*>(widget(name));
        // In a dialog Qt lets Enter press a default or auto-default button, and auto-default is on
        // for push buttons whose parent is a dialog. Both must be off for Enter to do nothing.
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << name;
        // An ampersand in a button's text would make the letter after it an Alt shortcut.
        EXPECT_FALSE(button->text().contains('&')) << name;
    }
    widget("Text1")->setFocus();
    QTest::keyClick(widget("Text1"), Qt::Key_Escape);
    QTest::keyClick(widget("Text1"), Qt::Key_Return);
    EXPECT_TRUE(window_.form().window()->isVisible());
    EXPECT_FALSE(window_.form().ended());
    // Comparing with a default-constructed state shows that neither key reached a handler that
    // changes the state.
    EXPECT_EQ(window_.form1().state(), test_window::TestState{});
}

TEST_P(QtWindowTest, ControlsHaveTheirColours) {
    for (const auto& control : description().controls) {
        const QPalette palette = widget(control.name)->palette();
        switch (control.kind) {
        case ControlKind::Label:
            // Qt fills a plain label's background from its palette only when autoFillBackground is
            // set, so the colour check on the next line would mean little without this one.
            EXPECT_TRUE(widget(control.name)->autoFillBackground()) << control.name;
            EXPECT_EQ(palette.color(QPalette::Window), kLightGreen) << control.name;
            if (control.name == "Label6") EXPECT_EQ(palette.color(QPalette::WindowText), kRed);
            else EXPECT_EQ(palette.color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
            break;
        case ControlKind::CommandButton: EXPECT_EQ(palette.color(QPalette::Button), kGreen) << control.name; break;
        case ControlKind::TextBox:
            EXPECT_EQ(palette.color(QPalette::Text), kDarkGreen);
            EXPECT_EQ(palette.color(QPalette::Base), QApplication::palette().color(QPalette::Base));
            break;
        case ControlKind::Frame:
        case ControlKind::OptionButton:
            // The platform's standard colours, not the window's light green.
            EXPECT_EQ(palette.color(QPalette::Window), QApplication::palette().color(QPalette::Window)) << control.name;
            // Child widgets can inherit the window's palette, which would turn them light green.
            // This second check also catches the case where the application's own palette was
            // changed to that colour, which the comparison above would let through.
            EXPECT_NE(palette.color(QPalette::Window), kLightGreen) << control.name;
            break;
        case ControlKind::Image: break;
        }
    }
}

TEST_P(QtWindowTest, FontsLandOnACyrillicSansSerifAtTheDescribedSizes) {
    for (const auto& control : description().controls) {
        if (!control.font) continue;
        // QFontInfo tells which font the system really matched, while QFont only repeats what was
        // asked for. That is why the family may be either of two names.
        const QFontInfo info(widget(control.name)->font());
        EXPECT_TRUE(info.family() == "Liberation Sans" || info.family() == "MS Sans Serif") << info.family().toStdString();
        // The matched size may have been worked out from a pixel size, so it is compared with a
        // small tolerance.
        EXPECT_NEAR(info.pointSizeF(), control.font->points, 0.01) << control.name;
        EXPECT_EQ(info.bold(), control.font->bold) << control.name;
        EXPECT_FALSE(info.italic() || info.underline() || info.strikeOut()) << control.name;
    }
    // A point is 1/72 inch, so 12 * 96 / 72 = 16 pixels. This check fails if the tests run at
    // another resolution.
    EXPECT_EQ(QFontInfo(widget("Label5")->font()).pixelSize(), 16);  // 12 pt at 96 dpi
}

TEST_P(QtWindowTest, LabelsWrapShowPlainTextAndAlignAsDescribed) {
    for (const auto& control : description().controls) {
        if (control.kind != ControlKind::Label) continue;
        auto* label = qobject_cast<QLabel*>(widget(control.name));
        EXPECT_TRUE(label->wordWrap()) << control.name;
        // By default a QLabel guesses whether its text is rich text, and a caption that looked
        // like markup would then lose its tags on screen.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << control.name;
        // Qt centres label text vertically unless told otherwise, so top alignment has to be set
        // explicitly.
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignTop)) << control.name;
        EXPECT_EQ(label->text().toStdString(), control.caption);
    }
    EXPECT_TRUE(qobject_cast<QLabel*>(widget("Label3"))->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(qobject_cast<QLabel*>(widget("Label6"))->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(widget("Text1"))->alignment().testFlag(Qt::AlignHCenter));
}

TEST_P(QtWindowTest, TextBoxTakesATextOfAnyLengthAndRunsNoCodeWhileTyping) {
    auto* edit = qobject_cast<QLineEdit*>(widget("Text1"));
    // A QLineEdit cuts its text at 32767 characters by default, so this length passes only if the
    // backend raised the limit. The letter is one QChar, and size() counts QChars: 100000 set plus
    // 2 typed give 100002.
    const QString longText(100000, QChar(u'Ж'));
    edit->setFocus();
    edit->setText(longText);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(edit->text().size(), 100002);
    EXPECT_EQ(window_.form1().state(), test_window::TestState{});
    EXPECT_EQ(qobject_cast<QLabel*>(widget("Label6"))->text(), "");
}

// Qt's own decoding of a task picture, for comparison.
QImage decodedByQt(const test_window::Edition& edition, int task) {
    // Tasks count from 1 and the array from 0, so task 1 reads element 0. The view passed to Qt
    // copies nothing, but the image is fully decoded before the function returns.
    const auto gif = edition.pictures[static_cast<std::size_t>(task - 1)].gif;
    return QImage::fromData(QByteArrayView(gif.data(), static_cast<qsizetype>(gif.size())), "GIF");
}

// Every picture is decoded as the window opens and held as it was decoded, one byte a pixel.
TEST_P(QtWindowTest, PicturesAreHeldAtTheirNaturalSizeAndHidden) {
    const auto& tables = GetParam().edition->tables;
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        auto* image = qobject_cast<form_runtime::qt::PictureBox*>(widget("Image" + std::to_string(task)));
        // qobject_cast gives null for a widget of another class, so the test stops here before the
        // pointer is used.
        ASSERT_NE(image, nullptr) << task;
        const auto format = tables.pictureSize(task);
        EXPECT_FALSE(image->isVisible()) << task;
        EXPECT_EQ(image->picture().size(), QSize(format.width, format.height)) << task;
        EXPECT_EQ(image->picture().format(), QImage::Format_Indexed8) << task;
        EXPECT_EQ(image->size(), QSize(format.width, format.height)) << task;
        const QImage byQt = decodedByQt(*GetParam().edition, task);
        // QImage compares unequal when the formats differ, so the held picture is first converted
        // to whatever format Qt's decoder chose.
        EXPECT_EQ(image->picture().convertToFormat(byQt.format()), byQt) << task;
    }
}

// What the window shows of a task is its picture, pixel for pixel from the control's top-left
// corner, over the window's background where the picture is transparent.
TEST_P(QtWindowTest, ShownPictureIsPaintedAtItsNaturalSizeUnscaled) {
    QWidget* window = window_.form().window();
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        QWidget* image = widget("Image" + std::to_string(task));
        // Pictures are shown one at a time and hidden again at the end of the round, so that no
        // earlier picture can cover the next one in the grab.
        image->show();
        QImage expected(image->size(), QImage::Format_RGB32);
        expected.fill(kLightGreen);
        // The painter is a temporary that ends with this statement, so the painting is finished
        // before the image is compared. Transparent pixels leave the fill below them untouched.
        QPainter(&expected).drawImage(0, 0, decodedByQt(*GetParam().edition, task));
        // The image's geometry can serve as the area to grab because its parent is the window
        // itself. Both sides are RGB32, so differing pixel formats cannot make equal pictures
        // compare unequal.
        EXPECT_EQ(window->grab(image->geometry()).toImage().convertToFormat(QImage::Format_RGB32), expected) << task;
        image->hide();
    }
}

TEST_P(QtWindowTest, AssistiveTechnologiesSeePicturesAsGraphics) {
    const auto& tables = GetParam().edition->tables;
    for (int task = 1; task <= test_window::kTaskCount; ++task) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget("Image" + std::to_string(task)));
        ASSERT_NE(accessible, nullptr) << task;
        EXPECT_EQ(accessible->role(), QAccessible::Graphic) << task;
        ASSERT_NE(accessible->imageInterface(), nullptr) << task;
        const auto format = tables.pictureSize(task);
        EXPECT_EQ(accessible->imageInterface()->imageSize(), QSize(format.width, format.height)) << task;
    }
    // A text label is the counterexample: it must keep its text role, so the graphic role cannot
    // simply have been given to everything.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget("Label1"))->role(), QAccessible::StaticText);
}

// Where two visible controls overlap, the one named first lies in front.
struct Overlap {
    const char* program;
    const char* front;
    const char* back;
};
const std::vector<Overlap> kOverlaps{
    {"velmar", "Label8", "Label7"}, {"velmar", "Label9", "Label8"},
    {"dostin", "Label7", "Label4"}, {"dostin", "Label9", "Label8"},
    {"rekant", "Label7", "Label4"}, {"rekant", "Label9", "Label8"}, {"rekant", "Command3", "Label2"},
};

// The test collects every overlap it finds and compares the whole list with the table, so an
// unexpected overlap fails just as a missing one does. A program without rows in the table must
// have none.
TEST_P(QtWindowTest, OverlappingControlsLieInFrontByTheirKindAndCreationOrder) {
    QWidget* window = window_.form().window();
    std::vector<std::pair<std::string, std::string>> found;
    const auto& controls = description().controls;
    for (std::size_t a = 0; a < controls.size(); ++a) {
        // Starting at a + 1 takes each pair once and never pairs a control with itself.
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            // Controls in a frame have geometry relative to that frame, so intersecting it with
            // window coordinates would give a meaningless result.
            if (!controls[a].container.empty() || !controls[b].container.empty()) continue;
            // Images are hidden when the window opens, and childAt passes over hidden widgets.
            if (controls[a].kind == ControlKind::Image || controls[b].kind == ControlKind::Image) continue;
            const QRect shared = widget(controls[a].name)->geometry() & widget(controls[b].name)->geometry();
            if (shared.isEmpty()) continue;
            // childAt returns the topmost visible child at a point, and the centre of the shared
            // area lies in both controls. Areas of 100 by 20 at (0, 0) and (80, 10) share 20 by 10
            // at (80, 10), which is probed at (89, 14).
            QWidget* front = window->childAt(shared.center());
            found.emplace_back(front->objectName().toStdString(),
                               front == widget(controls[a].name) ? controls[b].name : controls[a].name);
        }
    }
    std::vector<std::pair<std::string, std::string>> expected;
    for (const Overlap& o : kOverlaps) {
        if (GetParam().program == o.program) expected.emplace_back(o.front, o.back);
    }
    // Pairs are found in the description's order while the table has its own, so both lists are
    // sorted before they are compared.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST_P(QtWindowTest, ShownPictureLiesBehindNoControlAndInFrontOfNothingItShouldNot) {
    // An image control is drawn on the window: any button, box or frame would lie in front of it.
    widget("Image7")->show();
    QWidget* window = window_.form().window();
    const QRect picture = widget("Image7")->geometry();
    // One point just inside the corner and one in the middle are probed. The picture had to be
    // shown first, or childAt would look through it.
    EXPECT_EQ(window->childAt(picture.topLeft() + QPoint(1, 1)), widget("Image7"));
    EXPECT_EQ(window->childAt(picture.center()), widget("Image7"));
}

INSTANTIATE_TEST_SUITE_P(Programs, QtWindowTest, testing::ValuesIn(editionsUnderTest()),
                         [](const testing::TestParamInfo<NamedEdition>& param) { return param.param.program; });

// A handler that meets a failed operation stops there; what it changed stays, the window stays
// open and later clicks still run.
TEST(QtRuntimeError, IsReportedAndTheWindowStays) {
    // Each fault gets a new probe and form, so run counts and the label start afresh. The form is
    // declared after the probe and so destroyed first, which matters because the handlers hold a
    // pointer to the probe.
    for (const scenarios::ProbeFault& fault : scenarios::probeFaults()) {
        scenarios::FaultyHandlerProbe probe;
        form_runtime::qt::QtForm form(probe.window, probe.handlers);
        form.show();
        testing::internal::CaptureStderr();
        QTest::mouseClick(form.widget(fault.button), Qt::LeftButton);
        // The second click proves that the first fault did not stop the button from working;
        // expectFaultMet counts on exactly two runs.
        QTest::mouseClick(form.widget(fault.button), Qt::LeftButton);
        const std::string report = testing::internal::GetCapturedStderr();
        scenarios::expectFaultMet(probe, fault, report,
                                  qobject_cast<QLabel*>(form.widget("Label1"))->text().toStdString());
        EXPECT_TRUE(form.window()->isVisible()) << fault.button;
        EXPECT_FALSE(form.ended()) << fault.button;
    }
}

TEST(QtRuntimeError, OperationsRejectControlsOfTheWrongKind) {
    // One window suffices here, so the first registered edition is used, and front() requires the
    // registry not to be empty.
    QtWindow window(*editionsUnderTest().front().edition);
    scenarios::expectOperationsRejectControlsOfTheWrongKind(window.form());
}

// A description that fails its check opens no window.
TEST(QtRun, RefusesAFaultyDescription) { scenarios::expectRunRefusesAFaultyDescription(); }

}  // namespace
}  // namespace qt_tests
