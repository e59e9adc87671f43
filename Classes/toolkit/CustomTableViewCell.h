#pragma once

#include "engine/widgets/TableView.h"

/// A row of the game's lists. Its children are all that it draws.
class CustomTableViewCell : public engine::TableViewCell {};
