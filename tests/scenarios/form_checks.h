#pragma once
// Checks that hold for the Form of every backend, written once: how a run-time error in a
// handler is met, which operations each kind of control rejects, and a faulty description.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "form_runtime/description.h"
#include "form_runtime/form.h"
#include "form_runtime/handlers.h"

namespace scenarios {

// A window with Label1 and two buttons whose handlers change Label1 and then fail: the Click of
// Command1 meets a failed operation (the caption of a control that does not exist), that of
// Command2 throws a value that is no std::exception.
struct FaultyHandlerProbe {
    form_runtime::WindowDescription window;
    form_runtime::HandlerTable handlers;
    std::map<std::string, int, std::less<>> runs;  // by button
    bool reachedPastTheFault = false;

    FaultyHandlerProbe();
    FaultyHandlerProbe(const FaultyHandlerProbe&) = delete;
    FaultyHandlerProbe& operator=(const FaultyHandlerProbe&) = delete;
};

// One fault of the probe: the button whose handler meets it, what Label1 shows after it, and
// what the report of it must say.
struct ProbeFault {
    std::string button;
    std::string label1;
    std::vector<std::string> reported;
};
std::vector<ProbeFault> probeFaults();

// After two clicks of the fault's button: its handler ran twice and stopped at the fault each
// time, what it changed before stays (label1 is what Label1 shows), and the report written on
// stderr says what failed.
void expectFaultMet(const FaultyHandlerProbe& probe, const ProbeFault& fault, const std::string& report,
                    const std::string& label1);

// On Form1 as it opens: operations on controls of the wrong kind or on unknown names fail with
// their status; Option1 is selected; two reads of the text give the same text.
void expectOperationsRejectControlsOfTheWrongKind(form_runtime::Form& form);

// The backend's run() given a description that fails its check: it reports the fault on stderr,
// opens no window and returns 2.
void expectRunRefusesAFaultyDescription();

}  // namespace scenarios
