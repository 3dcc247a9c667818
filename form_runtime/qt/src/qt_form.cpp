/*
 * Builds a live Qt window from a window description and carries out on its widgets what the form
 * core asks for. The constructor creates the window, then the controls in the order described,
 * connects their click handlers, and last sets the stacking and the tab order. widgets_ runs
 * parallel to the described controls, so an index from the core serves for both. The window owns
 * the widgets as their Qt ancestor; the pointers kept here own nothing.
 */
#include "form_runtime/qt/qt_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QRadioButton>
#include <algorithm>

#include "widget_factory.h"
#include "window_hints.h"

namespace form_runtime::qt {

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::unique_ptr<QWidget> createWindow(const WindowDescription& description) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                         Qt::WindowCloseButtonHint);
    window->setObjectName(toQString(description.name));
    window->setWindowTitle(toQString(description.caption));
    // Qt sets this by default only for the plain window type, so a dialog must ask for its closing
    // to count towards quitting.
    window->setAttribute(Qt::WA_QuitOnClose, true);
    const QRect client = pixelRect(description.clientArea);
    window->setGeometry(client);
    window->setFixedSize(client.size());
    QPalette palette = window->palette();
    const Rgb bg = description.background;
    palette.setColor(QPalette::Window, QColor(bg.red, bg.green, bg.blue));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    QPixmap icon;
    // Data that cannot be read as an ICO image, empty data included, leaves the window without an
    // icon of its own.
    if (icon.loadFromData(description.icon.data(), static_cast<uint>(description.icon.size()), "ICO")) {
        window->setWindowIcon(QIcon(icon));
    }
    return window;
}

// Labels and image controls lie behind every other control; among them the one created earlier
// lies in front. Qt paints later siblings over earlier ones, so raise them in reverse creation
// order, then raise the controls that are windows of their own above them all.
void stackControls(const WindowDescription& description, const std::vector<QWidget*>& widgets) {
    // With labels 0 and 1 and button 2, this loop raises 1 and then 0, and the next raises 2: from
    // back to front 1, 0, 2.
    for (std::size_t i = widgets.size(); i-- > 0;) {
        if (isDrawnOnWindow(description.controls[i].kind) && description.controls[i].container.empty()) {
            widgets[i]->raise();
        }
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (!isDrawnOnWindow(description.controls[i].kind)) widgets[i]->raise();
    }
}

}  // namespace

QtForm::QtForm(const WindowDescription& description, const HandlerTable& handlers) : FormCore(description) {
    window_ = createWindow(description);
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        const ControlDescription& control = description.controls[i];
        QWidget* parent = window_.get();
        if (!control.container.empty()) {
            const ControlRef container = find(control.container);
            // widgets_ holds only the controls before i, so a container that is described later or
            // not found leaves the window as the parent.
            if (container.valid() && container.index < static_cast<int>(i)) {
                parent = widgets_[static_cast<std::size_t>(container.index)];
            }
        }
        QWidget* widget = createControlWidget(control, parent);
        widgets_.push_back(widget);

        if (!control.clickHandler.empty()) {
            // A control with a click handler must be one whose widget derives from
            // QAbstractButton; the cast does not check it.
            auto* button = static_cast<QAbstractButton*>(widget);
            const auto handler = handlers.find(control.clickHandler);
            if (handler != handlers.end()) {
                // The button is also the connection's context, so the connection ends with it. The
                // lambda keeps its own copy of the table's entry.
                QObject::connect(button, &QAbstractButton::clicked, button,
                                 [this, run = handler->second] { click(run); });
            }
        }
    }
    stackControls(description, widgets_);
    // The focus passes through the tab stops in increasing tab index and from the last back to
    // the first.
    const std::vector<std::size_t> stops = tabStops();
    // Stops 4, 2, 7 link 4 to 2 and then 2 to 7; with fewer than two stops there is nothing to
    // link.
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(widgets_[stops[i - 1]], widgets_[stops[i]]);
    if (!stops.empty()) firstFocus_ = widgets_[stops.front()];
}

QtForm::~QtForm() = default;

void QtForm::show() {
    // Must come before show(), as the hint has to be on the window when it is first mapped.
    keepOutOfTaskbar(window_.get());
    window_->show();
    window_->activateWindow();
    if (firstFocus_ != nullptr) firstFocus_->setFocus(Qt::OtherFocusReason);
}

QWidget* QtForm::window() const { return window_.get(); }

QWidget* QtForm::widget(std::string_view name) const {
    const ControlRef control = find(name);
    return control.valid() ? widgets_[static_cast<std::size_t>(control.index)] : nullptr;
}

void QtForm::showCaption(std::size_t index, std::string_view caption) {
    QWidget* widget = widgets_[index];
    // The casts pick out the widgets that show a caption this way; a text box or a picture matches
    // neither and stays as it is.
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(toQString(caption));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(toQString(caption));
}

void QtForm::showControl(std::size_t index, bool visible) { widgets_[index]->setVisible(visible); }

std::string QtForm::readText(std::size_t index) const {
    // A control that is not a line edit reads as empty text.
    const auto* edit = qobject_cast<const QLineEdit*>(widgets_[index]);
    return edit != nullptr ? edit->text().toStdString() : std::string();
}

bool QtForm::readChecked(std::size_t index) const {
    const auto* option = qobject_cast<const QRadioButton*>(widgets_[index]);
    return option != nullptr && option->isChecked();
}

void QtForm::hideWindow() { window_->hide(); }

NumberFormat QtForm::numberFormat() const {
    // The system's locale is asked for anew on each call, not Qt's default locale, which a program
    // can replace.
    const QLocale locale = QLocale::system();
    return NumberFormat{locale.decimalPoint().toStdString(), locale.negativeSign().toStdString(),
                        locale.positiveSign().toStdString()};
}

}  // namespace form_runtime::qt
