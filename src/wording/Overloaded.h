#pragma once

namespace pandolin {

// One callable of several lambdas, for std::visit: each alternative of a
// variant goes to the lambda that takes it.
template <typename... Lambdas> struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};

} // namespace pandolin
