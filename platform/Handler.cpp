/*
 * Runs the body in a try block, so a std::exception becomes an error box and false.
 */
#include "Handler.h"

#include "Application.h"

namespace prismela {

bool runHandler(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        TApplication::showError(error);
        return false;
    }
}

}  // namespace prismela
