#pragma once

/// Makes the process fit to load the web engine later. Call it before the application object is made.
void prepareForWebViews();
