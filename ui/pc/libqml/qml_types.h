#pragma once
// The program's native QML types, module "Quorvel" 2.0. Only the first call in the process does
// anything; the program and every QML test call this same function.

class QJSEngine;
class QObject;
class QQmlEngine;

void registerQmlTypes();

// Factories of the two singletons; the engine owns what they return.
QObject* createLoggerSingleton(QQmlEngine* engine, QJSEngine* scriptEngine);
QObject* createAppInfoSingleton(QQmlEngine* engine, QJSEngine* scriptEngine);
