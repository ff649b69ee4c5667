/*
 * Both directions go through UTF-8, which joins Qt's strings to the code page functions.
 */
#include "gbk_qstring.h"

#include "code_page.h"

QString from_gbk(std::string_view gbk) {
    return QString::fromStdString(gbk_to_utf8(gbk));
}

std::string to_gbk(const QString& text) {
    return utf8_to_gbk(text.toStdString());
}
