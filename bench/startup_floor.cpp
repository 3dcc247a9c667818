// The floor of the start-up benchmark: a bare Qt program with a window of the same size and the
// same 38 widgets as Form1 (a group box with four radio buttons, three push buttons, a line
// edit, nine labels with text, twenty hidden labels without pictures), placed as the first
// program of the registry places them, with Qt's default fonts and colours and nothing else. It ends on its first painted frame
// (first_frame_exit.cpp).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <string>

#include "editions/registered_tables.h"

namespace {

QRect pixelRect(std::string_view control) {
    const form_runtime::Placement* placement = editions::registeredTables().front().tables().placementOf(control);
    if (placement == nullptr) return {};
    return QRect(form_runtime::twipsToPixels(placement->left), form_runtime::twipsToPixels(placement->top),
                 form_runtime::twipsToPixels(placement->width), form_runtime::twipsToPixels(placement->height));
}

template <typename Widget>
Widget* place(Widget* widget, std::string_view control) {
    widget->setGeometry(pixelRect(control));
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    const QRect client = pixelRect("Form1");
    window.setGeometry(client);
    window.setFixedSize(client.size());
    window.setWindowTitle(QStringLiteral("floor"));

    auto* frame = place(new QGroupBox(QStringLiteral("Выберите ответ"), &window), "Frame1");
    for (int option = 4; option >= 1; --option) {
        const std::string name = "Option" + std::to_string(option);
        place(new QRadioButton(QString::number(option), frame), name)->setChecked(option == 1);
    }
    place(new QPushButton(QStringLiteral("Показать"), &window), "Command1");
    place(new QLineEdit(&window), "Text1");
    place(new QPushButton(QStringLiteral("Выход"), &window), "Command3");
    place(new QPushButton(QStringLiteral("Проверить"), &window), "Command2");
    for (int task = 20; task >= 1; --task) {
        const std::string name = "Image" + std::to_string(task);
        place(new QLabel(&window), name)->hide();
    }
    const std::string_view credit = editions::registeredTables().front().tables().creditLine.text;
    const std::string_view labels[][2] = {{"Label9", "заданий"}, {"Label8", "0"},      {"Label7", "из"},
                                          {"Label6", "Ошибка"},  {"Label1", "из 20"},  {"Label5", "Вопрос:"},
                                          {"Label4", "0"},       {"Label3", "Ощибок:"}, {"Label2", credit}};
    for (const auto& [name, text] : labels)
        place(new QLabel(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), &window), name);

    window.show();
    return QApplication::exec();
}
