"""The things that block the trail: three for each place, and the chip that flies off them."""
