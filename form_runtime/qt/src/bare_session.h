#pragma once

#include <QtGlobal>
#include <string>

namespace form_runtime::qt {

// Keeps the toolkit's start from leaving anything behind in a session that has no session bus
// address and no runtime folder (startx without a session manager, ssh -X, su, a kiosk). Made
// before the QApplication and destroyed once it stands; it changes this process's own
// environment only, and only for what that session lacks: with a session bus and a runtime
// folder it changes nothing.
class BareSessionStart {
public:
    BareSessionStart();
    ~BareSessionStart();
    BareSessionStart(const BareSessionStart&) = delete;
    BareSessionStart& operator=(const BareSessionStart&) = delete;

private:
    bool redirectedTemp_ = false;
    bool hadTemp_ = false;
    std::string temp_;
    QtMessageHandler previousHandler_ = nullptr;
};

}  // namespace form_runtime::qt
