#pragma once

namespace dralm::DataInit {

/// Loads the language tables ahead of their first use. Logs an error and stops at a table that
/// has no row 1.
void Init();

}  // namespace dralm::DataInit
