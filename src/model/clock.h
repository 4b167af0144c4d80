#pragma once

// The year of today's local date, which the plan's ages are taken in.
int CurrentLocalYear();
