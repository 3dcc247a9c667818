// The cost of a press of "Показать" and of "Проверить" on the real widgets of Form1: the mouse
// click, the handler and the repaint it causes (the posted update request, painted into the
// window's backing store and flushed). Offscreen unless QT_QPA_PLATFORM names another platform.
// Each benchmark opens its own window; PressesStayFlat opens one after N earlier pairs of
// presses to show that a press costs the same however many came before.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editions/registered_editions.h"
#include "form_runtime/qt/qt_form.h"
#include "test_window/form1.h"

namespace {

// Form1 of an edition on the Qt backend, shown and painted once.
class OpenWindow {
public:
    explicit OpenWindow(const test_window::Edition& edition)
        : form1_(edition), form_(form1_.description(), form1_.handlers()) {
        form_.show();
        (void)QTest::qWaitForWindowExposed(form_.window());
        paintPending();
    }

    void type(const QString& text) { qobject_cast<QLineEdit*>(form_.widget("Text1"))->setText(text); }

    // A click as the mouse makes it, then the repaint that the handler caused.
    void press(std::string_view button) {
        QTest::mouseClick(form_.widget(button), Qt::LeftButton);
        paintPending();
    }

    void pressShow() { press("Command1"); }
    void pressCheck() { press("Command2"); }
    QWidget* window() const { return form_.window(); }
    const test_window::TestState& state() const { return form1_.state(); }

private:
    test_window::Form1 form1_;
    form_runtime::qt::QtForm form_;

    static void paintPending() { QCoreApplication::sendPostedEvents(); }
};

// Press "Показать" with the task number typed, again and again.
void PressShow(benchmark::State& state, const test_window::Edition* edition) {
    OpenWindow window(*edition);
    window.type(QString::number(state.range(0)));
    for (auto _ : state) window.pressShow();
    if (!window.state().ShownCount.greaterThan(0)) state.SkipWithError("no task was shown");
}

// Press "Проверить" after each showing; the showing itself is not timed.
void PressCheck(benchmark::State& state, const test_window::Edition* edition) {
    OpenWindow window(*edition);
    window.type(QString::number(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        window.pressShow();
        state.ResumeTiming();
        window.pressCheck();
    }
}

// One pair of presses, "Показать" then "Проверить", after N pairs made before timing began.
void PressesStayFlat(benchmark::State& state, const test_window::Edition* edition) {
    OpenWindow window(*edition);
    window.type(QStringLiteral("6"));
    for (benchmark::IterationCount before = 0; before < state.range(0); ++before) {
        window.pressShow();
        window.pressCheck();
    }
    for (auto _ : state) {
        window.pressShow();
        window.pressCheck();
    }
    state.SetComplexityN(state.range(0));
}

// For scale: a repaint of the whole window with a picture shown.
void RepaintWindow(benchmark::State& state, const test_window::Edition* edition) {
    OpenWindow window(*edition);
    window.type(QStringLiteral("6"));
    window.pressShow();
    for (auto _ : state) window.window()->repaint();
}

void registerBenchmarks() {
    const auto programs = editions::registeredEditions();
    for (const editions::RegisteredEdition& entry : programs) {
        const std::string program(entry.program);
        const test_window::Edition* edition = &entry.edition();
        benchmark::RegisterBenchmark(("PressShow/" + program).c_str(), PressShow, edition)
            ->ArgName("task")->Arg(1)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("PressCheck/" + program).c_str(), PressCheck, edition)
            ->ArgName("task")->Arg(6)->Unit(benchmark::kMicrosecond);
    }
    const std::string first(programs.front().program);
    const test_window::Edition* firstEdition = &programs.front().edition();
    benchmark::RegisterBenchmark(("PressesStayFlat/" + first).c_str(), PressesStayFlat, firstEdition)
        ->ArgName("before")->RangeMultiplier(8)->Range(1, 4096)->Complexity(benchmark::oAuto)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("RepaintWindow/" + first).c_str(), RepaintWindow, firstEdition)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication application(argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
