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
#include <cstdio>
#include <map>

#include "form_runtime/control_index.h"
#include "widget_factory.h"
#include "window_hints.h"

namespace form_runtime::qt {

struct QtForm::Impl {
    const WindowDescription& description;
    std::unique_ptr<QWidget> window;
    std::vector<QWidget*> widgets;  // by the index of the control in the description
    ControlIndex names;
    QWidget* firstFocus = nullptr;

    explicit Impl(const WindowDescription& d) : description(d), names(d) {}

    const ControlDescription* describe(ControlRef control) const {
        if (control.index < 0 || control.index >= static_cast<int>(widgets.size())) return nullptr;
        return &description.controls[static_cast<std::size_t>(control.index)];
    }
    QWidget* widget(ControlRef control) const {
        return describe(control) != nullptr ? widgets[static_cast<std::size_t>(control.index)] : nullptr;
    }
};

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::unique_ptr<QWidget> createWindow(const WindowDescription& description) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                         Qt::WindowCloseButtonHint);
    window->setObjectName(toQString(description.name));
    window->setWindowTitle(toQString(description.caption));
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
    if (icon.loadFromData(description.icon.data(), static_cast<uint>(description.icon.size()), "ICO")) {
        window->setWindowIcon(QIcon(icon));
    }
    return window;
}

// Labels and image controls lie behind every other control; among them the one created earlier
// lies in front. Qt paints later siblings over earlier ones, so raise them in reverse creation
// order, then raise the controls that are windows of their own above them all.
void stackControls(const WindowDescription& description, const std::vector<QWidget*>& widgets) {
    for (std::size_t i = widgets.size(); i-- > 0;) {
        if (isDrawnOnWindow(description.controls[i].kind) && description.controls[i].container.empty()) {
            widgets[i]->raise();
        }
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (!isDrawnOnWindow(description.controls[i].kind)) widgets[i]->raise();
    }
}

// The focus passes through the controls that can take it in increasing tab index and from the
// last back to the first; returns the first.
QWidget* chainTabOrder(const WindowDescription& description, const std::vector<QWidget*>& widgets) {
    std::vector<std::pair<int, QWidget*>> stops;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlDescription& control = description.controls[i];
        if (control.tabIndex && canTakeFocus(control.kind)) stops.emplace_back(*control.tabIndex, widgets[i]);
    }
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    return stops.empty() ? nullptr : stops.front().second;
}

}  // namespace

QtForm::QtForm(const WindowDescription& description, const HandlerTable& handlers)
    : impl_(std::make_unique<Impl>(description)) {
    impl_->window = createWindow(description);
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        const ControlDescription& control = description.controls[i];
        QWidget* parent = impl_->window.get();
        if (!control.container.empty()) {
            const ControlRef container = impl_->names.find(control.container);
            if (container.valid() && container.index < static_cast<int>(i)) {
                parent = impl_->widgets[static_cast<std::size_t>(container.index)];
            }
        }
        QWidget* widget = createControlWidget(control, parent);
        impl_->widgets.push_back(widget);

        if (!control.clickHandler.empty()) {
            auto* button = static_cast<QAbstractButton*>(widget);
            const std::string handlerName = control.clickHandler;
            const auto handler = handlers.find(handlerName);
            if (handler != handlers.end()) {
                QObject::connect(button, &QAbstractButton::clicked, button,
                                 [this, run = handler->second] { click(run); });
            }
        }
    }
    stackControls(description, impl_->widgets);
    impl_->firstFocus = chainTabOrder(description, impl_->widgets);
}

QtForm::~QtForm() = default;

namespace {
void reportOnStderr(const char* what) { std::fprintf(stderr, "%s\n", what); }
}  // namespace

void QtForm::click(const Handler& handler) {
    if (ended_) return;
    runHandler(handler, *this, reportOnStderr);
}

void QtForm::show() {
    keepOutOfTaskbar(impl_->window.get());
    impl_->window->show();
    impl_->window->activateWindow();
    if (impl_->firstFocus != nullptr) impl_->firstFocus->setFocus(Qt::OtherFocusReason);
}

QWidget* QtForm::window() const { return impl_->window.get(); }

QWidget* QtForm::widget(std::string_view name) const {
    return impl_->widget(impl_->names.find(name));
}

ControlRef QtForm::control(std::string_view name) {
    return impl_->names.find(name);
}

Status QtForm::setCaption(ControlRef control, std::string_view caption) {
    QWidget* widget = impl_->widget(control);
    if (widget == nullptr) return Status::NoSuchControl;
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && impl_->describe(control)->kind == ControlKind::Label) {
        label->setText(toQString(caption));
        return Status::Ok;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(toQString(caption));
        return Status::Ok;
    }
    return Status::NotSupportedByKind;
}

Status QtForm::setVisible(ControlRef control, VbBool visible) {
    QWidget* widget = impl_->widget(control);
    if (widget == nullptr) return Status::NoSuchControl;
    widget->setVisible(visible != kFalse);
    return Status::Ok;
}

Status QtForm::getText(ControlRef control, std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(impl_->widget(control));
    if (impl_->widget(control) == nullptr) return Status::NoSuchControl;
    if (edit == nullptr) return Status::NotSupportedByKind;
    text = edit->text().toStdString();
    return Status::Ok;
}

Status QtForm::getValue(ControlRef control, VbBool& value) {
    auto* option = qobject_cast<QRadioButton*>(impl_->widget(control));
    if (impl_->widget(control) == nullptr) return Status::NoSuchControl;
    if (option == nullptr) return Status::NotSupportedByKind;
    value = option->isChecked() ? kTrue : kFalse;
    return Status::Ok;
}

void QtForm::end() {
    ended_ = true;
    impl_->window->hide();
    if (onEnd_) onEnd_();
}

NumberFormat QtForm::numberFormat() const {
    const QLocale locale = QLocale::system();
    return NumberFormat{locale.decimalPoint().toStdString(), locale.negativeSign().toStdString(),
                        locale.positiveSign().toStdString()};
}

const char* QtForm::controlKindName(ControlRef control) const {
    const ControlDescription* described = impl_->describe(control);
    return described != nullptr ? kindName(described->kind) : "unknown control";
}

}  // namespace form_runtime::qt
