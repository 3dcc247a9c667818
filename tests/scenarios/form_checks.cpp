/*
 * Holds the form checks shared by the backends' tests. For run-time errors, a probe supplies a
 * small window and two failing handlers, the calling test clicks a button twice and captures
 * stderr, and the outcome is judged against the matching entry of the fault list. The other checks
 * work directly on an open form or on run(). The probe's texts and the fault list must be changed
 * together.
 */
#include "scenarios/form_checks.h"

#include <gtest/gtest.h>

#include "form_runtime/run.h"

namespace scenarios {

using form_runtime::ControlKind;
using form_runtime::Status;

FaultyHandlerProbe::FaultyHandlerProbe() {
    window.name = "Form1";
    window.caption = "probe";
    window.clientArea = {0, 0, 3000, 1500};
    const form_runtime::Font font{"MS Sans Serif", 204, 12, false};
    window.controls = {
        {.name = "Label1", .kind = ControlKind::Label, .placement = {0, 0, 3000, 375}, .font = font},
        {.name = "Command1", .kind = ControlKind::CommandButton, .placement = {0, 600, 1500, 495}, .font = font,
         .tabIndex = 0, .clickHandler = "Faulty"},
        {.name = "Command2", .kind = ControlKind::CommandButton, .placement = {1500, 600, 1500, 495}, .font = font,
         .tabIndex = 1, .clickHandler = "Stray"},
    };
    // The table's keys must match the clickHandler names above. The lambdas capture this, so a
    // copied probe would still count its runs in the original, which is why copying is deleted.
    handlers = {{"Faulty",
                 [this](form_runtime::Form& form) {
                     // The run is counted before anything can fail, so a handler that stops at its
                     // fault is still counted.
                     ++runs["Command1"];
                     form_runtime::setCaption(form, "Label1", "changed");
                     // No control has this name, so the call must end the handler; the flag on the
                     // next line is set only if it does not.
                     form_runtime::setCaption(form, "Label99", "nowhere");
                     reachedPastTheFault = true;
                 }},
                {"Stray", [this](form_runtime::Form& form) {
                     ++runs["Command2"];
                     form_runtime::setCaption(form, "Label1", "changed before the throw");
                     throw 42;
                 }}};
}

std::vector<ProbeFault> probeFaults() {
    return {
        {"Command1", "changed", {"Run-time error", "Label99", "set Caption"}},
        {"Command2", "changed before the throw", {"Run-time error", "unknown type"}},
    };
}

void expectFaultMet(const FaultyHandlerProbe& probe, const ProbeFault& fault, const std::string& report,
                    const std::string& label1) {
    const auto runs = probe.runs.find(fault.button);
    // Looked up with find because the probe is const and operator[] would insert; a handler that
    // never ran counts as 0.
    EXPECT_EQ(runs != probe.runs.end() ? runs->second : 0, 2) << fault.button;
    EXPECT_EQ(probe.runs.size(), 1u) << "only the handler of " << fault.button << " ran";
    EXPECT_FALSE(probe.reachedPastTheFault) << fault.button;
    EXPECT_EQ(label1, fault.label1) << fault.button;
    for (const std::string& part : fault.reported) EXPECT_NE(report.find(part), std::string::npos) << report;
}

void expectOperationsRejectControlsOfTheWrongKind(form_runtime::Form& form) {
    std::string text;
    form_runtime::VbBool value = 0;
    EXPECT_EQ(form.getText(form.control("Label4"), text), Status::NotSupportedByKind);
    EXPECT_EQ(form.getValue(form.control("Text1"), value), Status::NotSupportedByKind);
    EXPECT_EQ(form.setCaption(form.control("Image1"), "x"), Status::NotSupportedByKind);
    EXPECT_EQ(form.setCaption(form.control("Frame1"), "x"), Status::NotSupportedByKind);
    // Looking up an unknown name does not itself fail here. The handle it gives is refused by the
    // operation made on it.
    EXPECT_EQ(form.setVisible(form.control("Image21"), form_runtime::kTrue), Status::NoSuchControl);
    EXPECT_STREQ(form.controlKindName(form.control("Image21")), "unknown control");
    EXPECT_EQ(form.getValue(form.control("Option1"), value), Status::Ok);
    EXPECT_EQ(value, form_runtime::kTrue);
    EXPECT_EQ(form.getValue(form.control("Option2"), value), Status::Ok);
    EXPECT_EQ(value, form_runtime::kFalse);
    // Two reads of the text within one handler give the same text.
    std::string first, second;
    EXPECT_EQ(form.getText(form.control("Text1"), first), Status::Ok);
    EXPECT_EQ(form.getText(form.control("Text1"), second), Status::Ok);
    EXPECT_EQ(first, second);
}

void expectRunRefusesAFaultyDescription() {
    // Only the name is filled in, and the rest of the description keeps its defaults.
    form_runtime::WindowDescription faulty;
    faulty.name = "Form1";
    testing::internal::CaptureStderr();
    EXPECT_EQ(form_runtime::run(faulty, {}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot open"), std::string::npos);
}

}  // namespace scenarios
