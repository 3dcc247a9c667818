#pragma once
// Checks that hold for the Form of every backend, written once: how a run-time error in a
// handler is met, which operations each kind of control rejects, and a faulty description.

#include <string>

#include "form_runtime/description.h"
#include "form_runtime/form.h"
#include "form_runtime/handlers.h"

namespace scenarios {

// A window with Label1 and Command1, whose Click runs "Faulty": it changes Label1, then meets a
// failed operation (the caption of a control that does not exist).
struct FaultyHandlerProbe {
    form_runtime::WindowDescription window;
    form_runtime::HandlerTable handlers;
    int runs = 0;
    bool reachedPastTheFault = false;

    FaultyHandlerProbe();
    FaultyHandlerProbe(const FaultyHandlerProbe&) = delete;
    FaultyHandlerProbe& operator=(const FaultyHandlerProbe&) = delete;
};

// After two clicks of Command1: the handler ran twice and stopped at the fault each time, what
// it changed before stays (label1 is what Label1 shows), and the report written on stderr names
// the control and the operation.
void expectFaultMet(const FaultyHandlerProbe& probe, const std::string& report, const std::string& label1);

// On Form1 as it opens: operations on controls of the wrong kind or on unknown names fail with
// their status; Option1 is selected; two reads of the text give the same text.
void expectOperationsRejectControlsOfTheWrongKind(form_runtime::Form& form);

// The backend's run() given a description that fails its check: it reports the fault on stderr,
// opens no window and returns 2.
void expectRunRefusesAFaultyDescription();

}  // namespace scenarios
