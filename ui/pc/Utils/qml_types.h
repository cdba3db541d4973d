#pragma once

// Registers the program's native QML types under "Quorvel" 2.0. Only the first call in the
// process does anything; the program and every QML test call this same function.
void registerQmlTypes();
