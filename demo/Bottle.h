#pragma once

/// Models a bottle, changes one radius and shows what follows from it. Answers whether all went as it should.
bool ShowBottle();
