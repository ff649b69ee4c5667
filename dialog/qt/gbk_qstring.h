// The programs' code page 936 texts as Qt strings, and back.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString from_gbk(std::string_view gbk);
// Characters that code page 936 cannot hold become "?".
std::string to_gbk(const QString& text);
