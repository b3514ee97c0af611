/*
 * Runs one of the Qt Test classes linked into the program. Static registrations fill a shared list
 * before main starts; main looks its first argument up there, drops it and passes the rest on to
 * Qt Test, under the kind of application the class asked for. The exit code is what QTest::qExec
 * returns, or 2 after the usage text when the name is absent or unknown.
 */
#include "QtTestRegistry.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pandolin::test {

std::vector<QtTestClass>& qtTestClasses()
{
    // Built on first call, so a registration in another source file can add to the list whatever
    // order static objects are initialised in.
    static std::vector<QtTestClass> classes;
    return classes;
}

} // namespace pandolin::test

namespace {

using pandolin::test::QtTestClass;

const QtTestClass* findClass(const char* name)
{
    const auto& classes = pandolin::test::qtTestClasses();
    const auto found = std::find_if(classes.begin(), classes.end(), [name](const QtTestClass& testClass) {
        return std::strcmp(testClass.name, name) == 0;
    });
    return found == classes.end() ? nullptr : &*found;
}

int printUsage(const char* program)
{
    std::fprintf(stderr, "usage: %s TESTCLASS [QTEST-OPTIONS] [TESTFUNCTION...]\n\nTESTCLASS is one of:\n", program);
    for (const QtTestClass& testClass : pandolin::test::qtTestClasses())
        std::fprintf(stderr, "  %s\n", testClass.name);
    return 2;
}

// As QTEST_MAIN and QTEST_GUILESS_MAIN start a test program of its own.
int runClass(const QtTestClass& testClass, int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> application;
    if (testClass.guiless)
        application = std::make_unique<QCoreApplication>(argc, argv);
    else
        application = std::make_unique<QApplication>(argc, argv);
    application->setAttribute(Qt::AA_Use96Dpi, true);
    // The name the class's program of its own had, which message boxes show.
    QCoreApplication::setApplicationName(QString::fromLatin1(testClass.name));
    // Declared after the application so that it is destroyed first: widgets it still owns need a
    // living QApplication.
    const std::unique_ptr<QObject> test = testClass.make();
    return QTest::qExec(test.get(), argc, argv);
}

} // namespace

// TESTCLASS, then what a Qt Test program of its own takes.
int main(int argc, char** argv)
{
    const QtTestClass* testClass = argc >= 2 ? findClass(argv[1]) : nullptr;
    if (!testClass)
        return printUsage(argv[0]);
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    // Counted before the closing null is added, as argc leaves it out: "prog Foo -v2" gives a
    // count of 2 and the array prog, -v2, null.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return runClass(*testClass, count, arguments.data());
}
