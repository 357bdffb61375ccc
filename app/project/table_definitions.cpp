// The definitions of the project's tables in the grid table's stream form:
// columns, header lines, dimension strings, defaults, ranges and the
// comments shown in their editors (#183 is the bullet, #13 a line break).
#include "app/project/project_tables.h"

namespace korva {

const char* const kProjectTableDefinitions = R"(object TblTZDepth: TGridTable
  Caption = 'Depths for Internally-generated t-z curves'
  Identifier = 0
  MaxRows = 100
  HardwiredButton = True
  Col = (
    1
    2 ('Depth below the ground' 'surface') True False False 'FLOATCOLUMN2' 'L2' 0
  )
end
object tblDataSand: TGridTable
  Caption = 'Sand Layer Data'
  Comments = 'Friction Angle may be computed from Blow Counts if Blow Counts is a value other than zero'#13 +
    'API recommendations for Ko (coefficient of lateral earth pressure) are:'#13 +
    'Ko = 1 for full-displacement piles, and Ko = 0.8 for open-ended pipe piles'#13 +
    'API recommendations for Nq (bearing capacity factor) may vary from 8 to 50 according to the density of sand'#13 +
    'Ko and Nq are required input, but only used by the API method '#13 +
    'These values may be different for other computation methods (FHWA, USACE, etc.)'#13 +
    'The interface friction angle is 5 degrees less than the inputted internal friction angle'
  Identifier = 1
  MinRows = 2
  MaxRows = 2
  TopLeft = 'Location, 1=Top, 2=Bottom'
  HardwiredButton = True
  Col = (
    8
    2 ('Effective Unit ' 'Weight,') True False False 'FLOATCOLUMN2' 'F/L2^3' 0
    2 ('Friction ' 'Angle (Deg.)') True False False 'FLOATCOLUMN2' '' 0
    1 ('Blow Counts ' '(optional)') True False 0 0 100
    2 ('Ko  ') True False False 'FLOATCOLUMN2' '' 0
    2 ('Bearing Capacity ' 'Factor, Nq (API)') True False False 'FLOATCOLUMN2' '' 0
    2 ('Qc from CPT' '(optional), ') False False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Unit Skin Friction' '(user specified), ') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Unit End Baering' '(user Specified),') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
  )
end
object tblDataClay: TGridTable
  Caption = 'Clay Layer Data'
  Comments = 'Remolded Shear Strength is only used for open-ended pipe piles to compute'#13 +
    'the resistance in skin friction along the inner surface of the pipe as the'#13 +
    'soil plug enters the pipe.  A reduced strength may account for the fact'#13 +
    'that the internal plug may be highly disturbed as it enters the pile.'
  Identifier = 2
  MinRows = 2
  MaxRows = 2
  TopLeft = 'Location, 1=Top, 2=Bottom'
  HardwiredButton = True
  Col = (
    8
    2 ('Effective Unit ' 'Weight,') True False False 'FLOATCOLUMN2' 'F/L2^3' 0
    2 ('Undrained Shear' 'Strength,') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Remolded Shear ' 'Strength,') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Plastic Index (PI)' '(optional), %') True False False 'FLOATCOLUMN2' '' 0
    2 ('Yield Stress Ratio' 'YSR (optional), ') True False False 'FLOATCOLUMN2' '' 0
    2 ('Qc from CPT' '(optional],') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Unit Skin Friction' '(user specified),') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Unit End Bearing' '(user specified),') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
  )
end
object D: TGridTable
  Caption = 'Soil Properties'
  Comments = 'Max. Side Friction and Max. End Bearing:'#13 +
    #183' If entries are left as zero, the program assumes no limits in side transfer'#13 +
    #183' Use a very small number (eg. 0.001) for layers where load transfer should be ignored'#13 +
    #183' The bottom of the last layer has to be deeper than the pile tip by 2 pile diameters.'#13 +
    #183' The user can use the reduction factors for LRFD requirement or other design considerations such as driving strength loss.'
  Identifier = 10
  MaxRows = 40
  TopLeft = 'Layer'
  Col = (
    7
    0 ('Soil Type') True False ('sand' 'clay')
    2 ('Depth at Bottom ' 'of each Layer') True False False 'FLOATCOLUMN2' 'L2' 0
    3 ('Layer Data') True False 'FLEXCOLUMN2' (1 2)
    2 ('Max. Side Friction' '') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Max. End Bearing' '') True False False 'FLOATCOLUMN2' 'F/L2^2' 0
    2 ('Reduction/Resistance ' 'Factors on Side Friction') True False False 'FLOATCOLUMN2' '' 1
    2 ('Reduction/Resistance ' 'Factors on End Bearing') True False False 'FLOATCOLUMN2' '' 1
  )
end
object Sectionaldata: TGridTable
  Caption = 'Cross Section Area'
  Identifier = 46
  MinRows = 2
  MaxRows = 100
  Col = (
    2
    2 ('Distance from ' 'pile head,') True False False 'FLOATCOLUMN2' 'L2' 0
    2 ('Cross section area,') True False False 'FLOATCOLUMN2' 'L^2' 0
  )
end
)";

} // namespace korva
