#pragma once
#include <QLoggingCategory>

// Every diagnostic of the program goes through this one category.
Q_DECLARE_LOGGING_CATEGORY(lcVerfvonk)
