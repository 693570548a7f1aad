#pragma once

#include "support/ScratchDatabase.h"

#include <QProcess>

#include <functional>

/// A copy of the real program in a folder fresh from the set-up, worked through the X server by keys alone.
/// A step that does not come true throws.
class Workstation {
public:
    explicit Workstation(db::Engine engine);
    ~Workstation();

    db::Settings settings() const { return scratch_.settings(); }
    QString documentsFolder() const { return home_.filePath("Documents"); }

    void start();
    /// Starts the same file beside the running program, and gives the exit code of that second process.
    int startAgain() const;
    void kill();
    /// Holds the program still while the steps are taken, as a slow database would.
    void whileBusy(const std::function<void()>& steps);
    /// Waits until the program has ended by itself, and gives its exit code.
    int finish();

    /// Keys by their X names, with blanks between them: "shift+F3 F2".
    void press(const QString& keys);
    /// "\n" is Enter and "\t" is Tab.
    void type(const QString& text);
    /// Waits until the title of the active window begins with this text.
    void await(const QString& title);

    /// What the tool printed; throws if it fails.
    static QString run(const QString& tool, const QStringList& arguments);

private:
    ScratchDatabase scratch_;
    QTemporaryDir home_;
    QProcess program_;
};
