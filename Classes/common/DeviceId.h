#pragma once

#include <functional>
#include <string>

/// The stored device identifier; empty until one has been created.
std::string getUUID();

/// Asks the host for a new identifier, stores it and returns it. A save keyed under the old one becomes unreadable.
/// Throws `std::runtime_error` if it cannot be stored.
std::string getCreateUUID();

/// Whether the save opens under a pass phrase, told without changing the save.
using SaveKeyTest = std::function<bool(const std::string& passPhrase)>;

/// Makes both copies of the identifier hold one, creating it unless either copy has one. Since either copy may be the
/// save's only key, none is ever written over: a copy that cannot be read, or that differs from the other and does
/// not open the save when the other does, is set aside, and the player is told. When both or neither open the save,
/// settings.json's is kept. Throws `std::runtime_error` if it cannot be stored.
void ensureUUID(const SaveKeyTest& opensSave);

/// The save's pass phrase. Never log or store it.
std::string getDbPass();
