#pragma once
// The name gtest shows for a case of a table given to INSTANTIATE_TEST_SUITE_P:
// the case's Name with every character but letters and digits made '_', as
// gtest accepts only those.

#include <cctype>
#include <gtest/gtest.h>
#include <string>

struct TCaseName {
    template <class TCase> std::string operator()(const testing::TestParamInfo<TCase>& Case) const {
        std::string name = Case.param.Name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};
