"""The twelve friendly monsters: one skeleton, with a skin for each place."""
