#pragma once

#include <string>

/// The stored device identifier; empty until one has been created.
std::string getUUID();

/// Asks the host for a new identifier, stores it and returns it. A save keyed under the old one becomes unreadable.
/// Throws `std::runtime_error` if it cannot be stored.
std::string getCreateUUID();

/// Creates the identifier unless one is stored.
void ensureUUID();

/// The save's pass phrase. Never log or store it.
std::string getDbPass();
