// The errors that the engine throws. One thrown inside a callback is logged and the game goes on.
#pragma once

#include <stdexcept>

namespace vexa {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program cannot go on (no display, no font): it ends with this one line. Never swallowed by a callback guard.
class FatalError : public Error {
public:
    using Error::Error;
};

/// A content file is missing or broken. The text names the file, the place and the reason.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;
};

}  // namespace vexa
