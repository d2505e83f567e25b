"""Icons and key art: those of this game, and those of the two others that it recommends."""
