#pragma once

/// Sets what holds for every window: fonts, icon and language. Call it once, before the first.
void PrepareApplication();
