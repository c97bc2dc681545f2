#pragma once
// Exception classes of the image code. VelException is never raised itself;
// RK8Exception carries the fixed messages of the image library and surfaces.

#include <stdexcept>
#include <string>

class VelException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RK8Exception : public VelException {
public:
    using VelException::VelException;
};
