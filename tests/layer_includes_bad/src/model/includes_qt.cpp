#include "QtCore/QString"
