#pragma once

#include <QApplication>

#include <memory>

namespace jaje {

// The application with its real look, on an invisible screen of the smallest size that it must fit.
std::unique_ptr<QApplication> startHeadless(int &argc, char **argv);

} // namespace jaje
