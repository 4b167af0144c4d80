#pragma once

#include "platform/label.h"
#include <QLabel>
