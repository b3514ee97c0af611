#pragma once

#include <QObject>

#include <memory>
#include <string_view>
#include <vector>

namespace pandolin::test {

// One Qt Test class of a test program that holds many: the program's main
// runs the class its first argument names (QtTestMain.cpp), so that each
// class still runs, fails and is named on its own.
struct QtTestClass {
    const char* name;
    bool guiless; // runs under a QCoreApplication, as QTEST_GUILESS_MAIN does
    std::unique_ptr<QObject> (*make)();
};

// Every class registered in the program, in no particular order.
std::vector<QtTestClass>& qtTestClasses();

struct QtTestRegistration {
    QtTestRegistration(const QtTestClass& testClass) { qtTestClasses().push_back(testClass); }
};

} // namespace pandolin::test

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN: the class joins the test
// program it is built into.
#define PANDOLIN_TEST_MAIN(TestObject) PANDOLIN_REGISTER_QT_TEST(TestObject, false)
#define PANDOLIN_GUILESS_TEST_MAIN(TestObject) PANDOLIN_REGISTER_QT_TEST(TestObject, true)

#define PANDOLIN_REGISTER_QT_TEST(TestObject, guiless)                                                                 \
    static const pandolin::test::QtTestRegistration registration##TestObject(                                          \
        {#TestObject, guiless, []() -> std::unique_ptr<QObject> { return std::make_unique<TestObject>(); }})
