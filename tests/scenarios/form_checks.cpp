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
    };
    handlers = {{"Faulty", [this](form_runtime::Form& form) {
                     ++runs;
                     form_runtime::setCaption(form, "Label1", "changed");
                     form_runtime::setCaption(form, "Label99", "nowhere");
                     reachedPastTheFault = true;
                 }}};
}

void expectFaultMet(const FaultyHandlerProbe& probe, const std::string& report, const std::string& label1) {
    EXPECT_EQ(probe.runs, 2);
    EXPECT_FALSE(probe.reachedPastTheFault);
    EXPECT_EQ(label1, "changed");
    EXPECT_NE(report.find("Label99"), std::string::npos) << report;
    EXPECT_NE(report.find("set Caption"), std::string::npos) << report;
}

void expectOperationsRejectControlsOfTheWrongKind(form_runtime::Form& form) {
    std::string text;
    form_runtime::VbBool value = 0;
    EXPECT_EQ(form.getText(form.control("Label4"), text), Status::NotSupportedByKind);
    EXPECT_EQ(form.getValue(form.control("Text1"), value), Status::NotSupportedByKind);
    EXPECT_EQ(form.setCaption(form.control("Image1"), "x"), Status::NotSupportedByKind);
    EXPECT_EQ(form.setCaption(form.control("Frame1"), "x"), Status::NotSupportedByKind);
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
    form_runtime::WindowDescription faulty;
    faulty.name = "Form1";
    testing::internal::CaptureStderr();
    EXPECT_EQ(form_runtime::run(faulty, {}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot open"), std::string::npos);
}

}  // namespace scenarios
