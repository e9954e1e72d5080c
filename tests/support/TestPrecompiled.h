#pragma once
// Compiled once per test program: what nearly every test file includes, and
// what takes the longest to parse.
#include <QtWidgets>
#include <QTest>
#include <gtest/gtest.h>
