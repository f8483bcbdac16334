#pragma once

/// Shows the feature types that answer something else than a body. Answers whether all were right.
bool ShowServices();
