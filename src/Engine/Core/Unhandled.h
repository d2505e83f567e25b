#pragma once

#include <exception>
#include <string>

namespace Engine {

/// The exception's type and message, followed by those of any nested in it.
std::string Describe(const std::exception_ptr& error);

/// Logs an exception that nobody was there to catch, then announces it.
void ReportUnhandled(const std::exception_ptr& error);

/// Whether the exception is an `Error`, or derives from one.
template <class Error>
bool IsA(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error&) {
    return true;
  } catch (...) {
    return false;
  }
}

/// Calls into game code so that its failure is reported and cannot stop the caller.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

}  // namespace Engine
