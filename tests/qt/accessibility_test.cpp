// What assistive technology is told about Form1: the window's caption, buttons and option
// buttons with their captions and actions, labels with their current texts, the text box with
// its text, and pictures as images that count as showing only while visible.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

#include "scenarios/editions_under_test.h"
#include "qt_driver.h"

namespace qt_tests {
namespace {

using scenarios::editionsUnderTest;
using scenarios::NamedEdition;

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

std::string name(QWidget* widget) { return accessible(widget)->text(QAccessible::Name).toStdString(); }

TEST(Accessibility, ControlsCarryTheirRolesNamesAndStates) {
    QtDriver driver(*editionsUnderTest().front().edition);
    QtWindow& window = driver.window();

    EXPECT_EQ(name(window.form().window()), "velmar");
    for (const auto& [button, caption] : {std::pair{"Command1", "Показать"}, std::pair{"Command2", "Проверить"},
                                          std::pair{"Command3", "Выход"}}) {
        QAccessibleInterface* iface = accessible(window.widget(button));
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(name(window.widget(button)), caption);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QAccessibleInterface* option = accessible(window.widget("Option1"));
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    EXPECT_EQ(name(window.widget("Option1")), "1");
    EXPECT_TRUE(option->state().checked);
    EXPECT_FALSE(accessible(window.widget("Option2"))->state().checked);

    EXPECT_EQ(accessible(window.widget("Label5"))->role(), QAccessible::StaticText);
    EXPECT_EQ(name(window.widget("Label5")), "Вопрос:");

    EXPECT_EQ(accessible(window.widget("Text1"))->role(), QAccessible::EditableText);
    EXPECT_NE(accessible(window.widget("Text1"))->textInterface(), nullptr);

    QAccessibleInterface* picture = accessible(window.widget("Image5"));
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_TRUE(picture->state().invisible);

    // After a wrong answer to task 5 the labels read out the new texts and the picture shows.
    driver.type("5");
    driver.press("Command1");
    driver.select(1 + (editionsUnderTest().front().edition->tables.answerKey[4] % 4));
    driver.press("Command2");
    EXPECT_EQ(name(window.widget("Label6")), "Ошибка");
    EXPECT_EQ(name(window.widget("Label4")), "1");
    EXPECT_EQ(name(window.widget("Label8")), "1");
    EXPECT_FALSE(accessible(window.widget("Image5"))->state().invisible);
    EXPECT_EQ(accessible(window.widget("Text1"))->text(QAccessible::Value).toStdString(), "5");
}

}  // namespace
}  // namespace qt_tests
