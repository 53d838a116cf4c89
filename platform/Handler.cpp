/*
 * Runs the body, turning a std::exception into a shown message and false; other thrown types pass
 * through.
 */
#include "platform/Handler.h"

#include "platform/Application.h"

namespace prismela {

bool runHandler(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        Application::showError(error);
        return false;
    }
}

}  // namespace prismela
