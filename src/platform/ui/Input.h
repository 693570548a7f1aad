#pragma once

namespace ui {

/// Why a field is asked to check and store what it shows.
enum class Leaving {
    Onwards,  ///< the focus moves on, or a command is about to run
    ToCancel, ///< the focus goes to the cancelling button: codes are not looked up
    Escape,   ///< the window is closing: nothing is checked and nothing is said
};

/// A control whose content becomes a value only when it is left. Its window decides when that is.
class Input {
public:
    virtual ~Input() = default;

    /// Whether it shows something that has not been checked and stored yet.
    virtual bool isChanged() const = 0;
    /// Checks and stores. It may open windows and throw. False keeps the focus in the field.
    virtual bool leave(Leaving leaving) = 0;
    /// It has been left by Tab or Enter, and the focus has moved.
    virtual void tabbedOut(bool /*backwards*/) {}
};

} // namespace ui
