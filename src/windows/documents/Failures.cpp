/*
 * Rethrows a command's std::exception as an Error with a headline; other throws pass unchanged.
 */
#include "windows/documents/Failures.h"

#include "platform/text/Error.h"

void failingAs(const QString& headline, const ui::Action& command) {
    try {
        command();
    } catch (const std::exception& error) {
        throw Error(headline + '\n' + messageOf(error));
    }
}
