#include "log.h"

Q_LOGGING_CATEGORY(lcVerfvonk, "verfvonk")
