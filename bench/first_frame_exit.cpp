// Linked into each start-up program of the benchmarks: the process ends, with status 0, as soon
// as the first window has painted its first frame. Hooked in when the QApplication is made, so
// that the program under measurement runs its own start-up code unchanged.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

class FirstFrameExit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!quitting_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                quitting_ = true;
                // Queued: the paint that is starting, and the flush of the backing store to the
                // screen that follows it, finish before the event loop sees the quit.
                QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                          Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool quitting_ = false;
};

void exitOnFirstFrame() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstFrameExit(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(exitOnFirstFrame)
