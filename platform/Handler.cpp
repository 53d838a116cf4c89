#include "Handler.h"

#include "Messages.h"

namespace prismela {

bool runHandler(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        ShowError(error);
        return false;
    }
}

}  // namespace prismela
