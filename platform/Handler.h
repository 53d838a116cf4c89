#pragma once
#include <functional>

namespace prismela {

// Runs the body of an event handler where Qt enters it. An error ends the
// body there and is shown in the error box: it never unwinds through Qt's
// own frames, which do not expect it and would leave their clean-up undone.
// The error box is the running application's (Application).
// False when an error ended the body.
bool runHandler(const std::function<void()>& body);

// A handler to connect to a signal: connect(button, &QPushButton::clicked,
// this, asHandler([this] { ... })).
template <typename Body>
auto asHandler(Body body)
{
    return [body = std::move(body)] { runHandler(body); };
}

template <typename Object>
auto asHandler(Object* object, void (Object::*handler)())
{
    return asHandler([object, handler] { (object->*handler)(); });
}

}  // namespace prismela
